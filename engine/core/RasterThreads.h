#pragma once
// The threads of Mesa's software rasteriser, for machines that draw without a graphics card. Left to
// itself it starts one for every core the machine has, beside the game's own thread that runs the
// game and hands it the frame. In a full salon on fifteen cores that cost about a fifth more CPU a
// frame than eight threads, and showed fewer frames; on eight cores the same. So it is given one
// thread fewer than the cores the game may run on, and at most eight. Drivers for a graphics card do
// not read the setting.
namespace kyrcore {

// The threads for a machine on which the game may run on this many cores: none (the rasteriser then
// works in the game's thread) on one core.
int SoftwareRasterThreads(int cores);

// Sets the count for the cores this process may run on, unless the player set it (LP_NUM_THREADS).
// To be called before the first GL window, while the game has no other threads.
void LimitSoftwareRasterThreads();

}  // namespace kyrcore
