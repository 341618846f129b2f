#pragma once
// The client's-pet games and the TV quizzes of the world map, in the order of the map's icons. A game's
// place in this order is also its played flag in the player record (mMinigamePlayed), which the game's
// results set and so does leaving it from the pause menu. Some icons open the comic that leads into
// their game; two quizzes lead on to a comic when they end or are left, the others back to the map.
#include "base/GameStates.h"
#include "base/PlayerInfo.h"

struct SMapMinigame {
  // The game's own state.
  int state;
  // What a click on the map's icon asks for: the game, or the comic that leads into it.
  int opens;
  // Where the game leads once it is over: a comic, or the world map.
  int next;
};

inline constexpr SMapMinigame kMapMinigames[SPlayerInfo::kMapMinigameCount] = {
    {kStateMinigameDog, kStateComicsFirst + 3, kStateMap},
    {kStateQuizFootprint, kStateQuizFootprint, kStateComicsFirst + 4},
    {kStateMinigameCat, kStateComicsFirst + 5, kStateMap},
    {kStateQuizFood, kStateQuizFood, kStateMap},
    {kStateMinigamePig, kStateComicsFirst + 6, kStateMap},
    {kStateQuizSilhouette, kStateComicsFirst + 7, kStateMap},
    {kStateQuizItem, kStateQuizItem, kStateComicsLast},
};

// The played flag of the game of state, -1 for a state that is none of them.
constexpr int MapMinigamePlayedFlag(int state) {
  for (int i = 0; i < SPlayerInfo::kMapMinigameCount; ++i)
    if (kMapMinigames[i].state == state) return i;
  return -1;
}

// Where the game of state leads once it is over; the world map for a state that is none of them.
constexpr int MapMinigameNextState(int state) {
  const int flag = MapMinigamePlayedFlag(state);
  return flag >= 0 ? kMapMinigames[flag].next : kStateMap;
}
