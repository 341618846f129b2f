/*
 * Keeps one pointer per service, through which lower code reaches higher objects without including
 * their headers. A setter just replaces the pointer: the installer still owns its object and must
 * install null before destroying it.
 */
#include "base/Services.h"

namespace {
// Null from program start, so an accessor may be called before anything is installed.
IHudService* gHudService = nullptr;
IHintService* gHintService = nullptr;
ILevelService* gLevelService = nullptr;
IMinigameService* gMinigameService = nullptr;
ILoadingService* gLoadingService = nullptr;
}  // namespace

IHudService* HudService() { return gHudService; }
IHintService* HintService() { return gHintService; }
ILevelService* LevelService() { return gLevelService; }
IMinigameService* MinigameService() { return gMinigameService; }
ILoadingService* LoadingService() { return gLoadingService; }

void SetHudService(IHudService* service) { gHudService = service; }
void SetHintService(IHintService* service) { gHintService = service; }
void SetLevelService(ILevelService* service) { gLevelService = service; }
void SetMinigameService(IMinigameService* service) { gMinigameService = service; }
void SetLoadingService(ILoadingService* service) { gLoadingService = service; }
