#pragma once
// The draw layers of the interface: the Y at which each kind of thing the screens lay over the world
// stands. The render lists draw in the order of Y, so what stands higher covers what stands lower;
// each name says what sits on its layer. A screen's own pictures that are stacked finely inside one
// window (the pieces of a minigame's drawing, the strokes of a progress bar) keep their steps with
// the screen.

namespace layer {

// The panels along the screen's bottom (the level's HUD, the panels of the minigames, the pet games,
// the quizzes and the house) and what lies on them.
constexpr float kPanel = 40.0f;
constexpr float kHudBar = 40.1f;       // the HUD's two time bars
constexpr float kHudBarCover = 40.2f;  // the covers over the bars
constexpr float kHudCoin = 40.4f;      // the HUD's gold and silver coins
constexpr float kHudGoalIcon = 40.8f;  // the icons of the level's two goals
constexpr float kHudMenuButton = 41.0f;
constexpr float kPanelCoin = 41.0f;        // a minigame panel's gold and silver coins
constexpr float kPanelButton = 42.0f;      // a minigame panel's buttons
constexpr float kPanelCoinTarget = 43.0f;  // where a pet game's or a quiz's coins fly to
constexpr float kPanelMarker = 43.5f;      // a pet game's progress marker

// Over the salon, under every window.
constexpr float kComboPopup = 42.0f;
constexpr float kSalonHintArrow = 42.0f;  // the tutorial's arrow at the waiting area

// The goods shop.
constexpr float kGoodsShopBack = 40.0f;
constexpr float kGoodsShopButton = 41.5f;
constexpr float kGoodsShopGoods = 42.0f;
constexpr float kGoodsShopTag = 43.0f;

// The window that sells a talent for hearts: its body, its buttons, the talent's picture and the
// level marks, each a tenth under the one before.
constexpr float kTalentWindow = 41.0f;
constexpr float kTalentButton = 43.0f;
constexpr float kTalentPicture = 43.0f;
constexpr float kTalentFirstMark = 43.5f;

// The map's level panel: the arrows that point at what to do next, the missing upgrade's icon and
// the panel's buttons.
constexpr float kMapPanelArrow = 45.0f;
constexpr float kMapPanelIcon = 45.0f;
constexpr float kMapPanelButton = 42.0f;  // the first; each next one a twentieth higher

// The comics' "next" button.
constexpr float kComicsButton = 45.0f;

// The in-level menu and the salon offer over the dimmed screen (gDarkFade).
constexpr float kMenuDimmer = 45.0f;
constexpr float kMenuWindow = 45.5f;
constexpr float kMenuButton = 46.5f;
constexpr float kOfferWindow = 47.0f;
constexpr float kOfferPicture = 48.0f;  // the offered salon
constexpr float kOfferButton = 48.0f;
constexpr float kConfettiBehindWindow = 46.0f;  // the lowest; each piece up to 1/65535 of a step higher
constexpr float kConfettiInFront = 49.6f;

// The level's results and the level panel of the map, over their backdrop.
constexpr float kResultsBackdrop = 45.0f;
constexpr float kResultsWindow = 46.0f;
constexpr float kResultsButton = 46.0f;  // the results' "Ok"
constexpr float kResultsMark = 47.0f;    // the gold and silver marks, the talent's place
constexpr float kResultsMedal = 48.0f;   // the medal won, the talent's picture
constexpr float kLevelPanelLine = 46.5f;
constexpr float kLevelPanelButton = 48.0f;

// The small windows over a screen (the map's warning, the upgrade's confirmation, a minigame's
// results), over a dimmer of their own.
constexpr float kPopupDimmer = 46.0f;
constexpr float kPopupWindow = 47.0f;
constexpr float kPopupButton = 49.0f;
constexpr float kPopupIcon = 49.0f;  // the upgrade's icon beside the texts
constexpr float kMinigameResultsButton = 47.0f;
constexpr float kMinigameResultsMark = 48.0f;
constexpr float kMinigameResultsMedal = 49.0f;

// The workshop.
constexpr float kWorkshopPanel = 46.0f;
constexpr float kWorkshopButton = 47.0f;
constexpr float kWorkshopArrow = 45.0f;      // at the next level's required upgrade
constexpr float kWorkshopDoneArrow = 48.5f;  // over the panel and its buttons

// The house's outfit panel.
constexpr float kOutfitPanel = 47.0f;
constexpr float kOutfitCheck = 47.4f;
constexpr float kOutfitButton = 47.5f;

// The window of a new trophy.
constexpr float kTrophyWindow = 48.0f;
constexpr float kTrophyPicture = 48.5f;
constexpr float kTrophyButton = 48.5f;

// The station minigames' window, its coin row and the sparkles over their pictures.
constexpr float kMinigameWindow = 46.0f;
constexpr float kMinigameButton = 47.0f;
constexpr float kMinigameCoinSlot = 47.0f;
constexpr float kMinigameCoin = 47.016f;
constexpr float kMinigameCoinRow = 49.0f;  // the coins' flight and shine, in steps above it
constexpr float kMinigameSparkle = 49.3f;

// The mini windows and the tutorial's hint box.
constexpr float kMiniWindow = 47.5f;
constexpr float kMiniWindowButton = 48.5f;
constexpr float kHintCloseButton = 49.0f;
constexpr float kHintArrow = 49.3f;

// The world map's flying coin and the fireworks over a newly bought salon.
constexpr float kMapCoin = 49.3f;
constexpr float kMapFireworks = 49.3f;

// The end of the game's celebration over the map.
constexpr float kSalutLight = 45.0f;
constexpr float kSalutRocket = 47.0f;
constexpr float kSalutHeroine = 49.0f;

// Over everything: the screen fade, and the frame that trims the picture.
constexpr float kScreenFade = 49.4f;
constexpr float kScreenFrame = 49.5f;

}  // namespace layer
