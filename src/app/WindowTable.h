#pragma once
// CWindowTable: which window each game state shows. Entry s reaches the global pointer that holds
// the window of state s (gMainMenu for kStateMainMenu ...), so the game can show, hide, update, draw, refit
// and finally delete the window of any state without knowing its class. Two states may reach the
// same global (the food and the silhouette quiz share one window).
#include "base/GameStates.h"

class CFormModel;

class CWindowTable {
public:
  // Entry state reaches global; a state outside the table is ignored.
  template <class T>
  void Set(int state, T*& global) {
    if (!Contains(state)) return;
    SEntry& entry = mEntries[state];
    entry.global = &global;
    entry.get = [](void* slot) -> CFormModel* { return *static_cast<T**>(slot); };
    entry.destroy = [](void* slot) {
      T*& window = *static_cast<T**>(slot);
      delete window;
      window = nullptr;
    };
  }
  // Every entry reaches nothing.
  void Clear();

  // The window of state; null for a state outside the table, an empty entry or a null global.
  CFormModel* Get(int state) const;
  // Whether the entry of state reaches a global (the global itself may be null).
  bool IsSet(int state) const { return Contains(state) && mEntries[state].global; }
  // Deletes the window of state and nulls its global; the entry stays, and a second entry of the
  // same global then finds null.
  void DeleteWindow(int state);

  static constexpr bool Contains(int state) { return state >= 0 && state < kWindowTableSize; }

private:
  struct SEntry {
    void* global = nullptr;
    CFormModel* (*get)(void*) = nullptr;
    void (*destroy)(void*) = nullptr;
  };

  SEntry mEntries[kWindowTableSize];
};

extern CWindowTable gWindowTable;
