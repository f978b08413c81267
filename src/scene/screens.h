// The steps that build the game scene, in their order. Each reads its tables, adds its controllers, builds
// its nodes from the theme's pieces, hands them to their controller, and enters its operations in the action
// table.
#pragma once

class Stage;

void BuildFrame(Stage& stage);
void BuildOverlays(Stage& stage);
void BuildNewLife(Stage& stage);
void BuildServices(Stage& stage);
void BuildTutorial(Stage& stage);
void BuildWorkScreens(Stage& stage);
void BuildSchoolScreen(Stage& stage);
void BuildStoreScreen(Stage& stage);
void BuildHomeScreen(Stage& stage);
void BuildBankScreen(Stage& stage);
void BuildTownScreen(Stage& stage);
void BuildBusinessScreen(Stage& stage);
void BuildStocksScreen(Stage& stage);
void BuildCasinoScreen(Stage& stage);
void BuildPrestigeScreen(Stage& stage);
void BuildProfileScreen(Stage& stage);
void BuildAchievements(Stage& stage);
void BuildAvatars(Stage& stage);
void BuildRandomEvents(Stage& stage);
void BuildAds(Stage& stage);
void BuildShopScreen(Stage& stage);
void BuildMissions(Stage& stage);
void BuildCooking(Stage& stage);
void BuildOptions(Stage& stage);
void BuildDailyRewards(Stage& stage);
