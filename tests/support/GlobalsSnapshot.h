#pragma once
// CGlobalsSnapshot: the game's globals that a test may change, as they were when the snapshot was
// taken, put back when it goes. A fixture holds one for its whole life, taken before it touches
// anything and put back after all else it made is gone, so that no test finds what an earlier one
// left behind and the tests come out alike in any order. The list of what it keeps is in one place:
// the constructor.
#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

class CGlobalsSnapshot {
public:
  CGlobalsSnapshot();
  ~CGlobalsSnapshot();
  CGlobalsSnapshot(const CGlobalsSnapshot&) = delete;
  CGlobalsSnapshot& operator=(const CGlobalsSnapshot&) = delete;

private:
  // The value of global now, written back by the destructor.
  template <class T>
  void Keep(T& global) {
    if constexpr (std::is_array_v<T>) {
      std::vector<std::remove_extent_t<T>> saved(std::begin(global), std::end(global));
      mRestores.push_back([&global, saved] { std::copy(saved.begin(), saved.end(), std::begin(global)); });
    } else {
      mRestores.push_back([&global, saved = global] { global = saved; });
    }
  }

  std::vector<std::function<void()>> mRestores;
};
