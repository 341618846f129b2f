/*
 * Fills in plain descriptions of three props, file and mesh names plus a few settings; nothing is
 * loaded here.
 */
#include "scene/SalonModels.h"

#include <string>

SInitInfoCoffeePot CoffeePotInfo() {
  SInitInfoCoffeePot pot;
  pot.fnameClick = "t_kofe.KYRT";
  pot.fnameModel = pot.fnameSelection = "kofe.KYRM";
  pot.modelClick = "t_kofe";
  pot.modelModel = "chashka";
  pot.modelSelection = "chashka_S";
  pot.modelLevel[0] = "kofe1";
  pot.modelLevel[1] = "kofe2";
  pot.ItemType = 9;
  return pot;
}

// The parameter is a reference to an array of exactly three, so another size does not compile.
// Entry 0 gets the meshes t_listov1, listov1 and listov1_S.
void LeafletStandInfo(SInitInfoClick (&stacks)[3]) {
  for (int n = 0; n < 3; ++n) {
    const std::string k = std::to_string(n + 1);
    stacks[n].fnameClick = "t_kofe.KYRT";
    stacks[n].fnameModel = stacks[n].fnameSelection = "kofe.KYRM";
    stacks[n].modelClick = ("t_listov" + k).c_str();
    stacks[n].modelModel = ("listov" + k).c_str();
    stacks[n].modelSelection = ("listov" + k + "_S").c_str();
  }
}

SInitInfoClick TVInfo() {
  SInitInfoClick tv;
  // Four units each way, reaching farther toward positive z than negative.
  tv.dRect = kyrmath::Rect2(-2.0f, -1.0f, 2.0f, 3.0f);
  tv.roSelection = SInitInfoSelection::AFTER;
  tv.modelModel = "tv";
  tv.fnameModel = "tv.KYRM";
  tv.modelSelection = "tv_S";
  tv.fnameSelection = "tv.KYRM";
  tv.modelClick = "t_tv";
  tv.fnameClick = "t_tv.KYRT";
  tv.ItemType = 8;
  return tv;
}
