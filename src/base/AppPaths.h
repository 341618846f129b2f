#pragma once
// Where the game lives on this machine: the per-user folder for settings, logs and player files, and
// the start folder holding Data/. Both are filled once at start-up, before anything reads them.

extern char gAppDataPath[260];
extern char gStartDir[260];
