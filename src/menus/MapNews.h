#pragma once
// What the world map announces before it takes any input, one piece of news per update: a newly opened
// salon first (salon 2 once the highest opened level reaches 17, salon 3 at 33, each once per player),
// then a newly earned trophy. The map calls RequestMapNews at the top of its update and stops there for
// the frame when it asked for a window.

// The highest opened level at which each later salon opens.
constexpr int kSalon2Level = 17;
constexpr int kSalon3Level = 33;

// Asks for the salon offer or the new-trophy window that is due; true when it asked for one.
bool RequestMapNews();
