#pragma once
// The game states. A state is the number of the screen being shown; any part of the game asks for a
// screen by writing its number into gRequestedState, and the game performs the change. States below
// kWindowTableSize are forms (the window table maps each to its window); the states from kStateLevelPlay
// on are the level and the steps that have no window of their own.

constexpr int kStateMainMenu = 0;
constexpr int kStateOptions = 1;
// Keep the new video mode? A countdown after a change of display mode.
constexpr int kStateOptionsWarning = 2;
// Name entry from the player list.
constexpr int kStateUserName = 3;
// Name entry for the first player; shown by the user-name window but not in the window table.
constexpr int kStateFirstUserName = 4;
constexpr int kStateUserMenu = 5;
constexpr int kStateCredits = 7;
// Loads the current player's level and goes on to the level start; never becomes current.
constexpr int kStateLoadLevel = 8;
// The pause menu over level play: the level is drawn but stands still.
constexpr int kStateLevelPause = 9;
constexpr int kStateStatistics = 10;
constexpr int kStateMap = 11;
constexpr int kStateLevelStart = 12;
constexpr int kStateVaruvHouse = 13;
constexpr int kStateTovar = 14;
constexpr int kStateWorkshop = 15;
constexpr int kStateDesign = 16;
constexpr int kStateTrophyMenu = 17;
// The new-trophy window, drawn over the previous screen.
constexpr int kStateTrophyNew = 18;
// The client's-pet games.
constexpr int kStateMinigameCat = 19;
constexpr int kStateMinigamePig = 20;
constexpr int kStateMinigameDog = 21;
// The TV quizzes; the food and the silhouette quiz share one window in two modes.
constexpr int kStateQuizFood = 22;
constexpr int kStateQuizFootprint = 23;
constexpr int kStateQuizSilhouette = 24;
constexpr int kStateQuizItem = 25;
// The minigame results, drawn over the finished game.
constexpr int kStateResultMinigame = 26;
// The offers to buy salon 2 and salon 3, drawn over the world map.
constexpr int kStateBuyShop2 = 27;
constexpr int kStateBuyShop3 = 28;
// Comics 1 to 9.
constexpr int kStateComicsFirst = 29;
constexpr int kStateComicsLast = 37;
constexpr int kComicsCount = kStateComicsLast - kStateComicsFirst + 1;
// Windows that open over other screens; these states are only their slots in the window table and
// are never requested.
constexpr int kStateConfirmBuy1 = 38;
constexpr int kStateConfirmBuyHeart = 39;
constexpr int kStateMapWarning = 40;
constexpr int kStateMiniWindow = 41;
// Number of entries of the window table (states 0 to 41).
constexpr int kWindowTableSize = 42;
constexpr int kStateLevelPlay = 43;
// The pause menu over a client's-pet game or a TV quiz: the paused screen is drawn under it.
constexpr int kStateMinigamePause = 44;
// Ends the program.
constexpr int kStateQuit = 45;
// The step after a re-initialisation of the display device: the game's objects are refitted.
constexpr int kStateReInit = 46;
// The step after a switch between wide and normal aspect: the camera is set up again.
constexpr int kStateReInitWide = 47;
// Every state lies in 0 .. kStateCount - 1.
constexpr int kStateCount = 48;

constexpr bool IsGameState(int state) { return state >= 0 && state < kStateCount; }
constexpr bool IsOverlaySlot(int state) { return state >= kStateConfirmBuy1 && state <= kStateMiniWindow; }
constexpr bool IsComicsState(int state) { return state >= kStateComicsFirst && state <= kStateComicsLast; }
// The client's-pet games and the TV quizzes, which kStateMinigamePause and kStateResultMinigame open over.
constexpr bool IsMapMinigameState(int state) { return state >= kStateMinigameCat && state <= kStateQuizItem; }
