/*
 * Fills the records from which the staff figures are built, with model names, scenario files and
 * shadows as fixed tables. The lists are matched by position, so their order must agree with the
 * objects and scenarios of the class that receives them.
 */
#include "characters/StaffModels.h"

SStaffInfo LenaInfo() {
  SStaffInfo lena;
  lena.file = "personal.kyrm";
  lena.models = {"worker02_work", "worker02_stay", "worker02_tel"};
  // Five scenarios share three models, so the two lists differ in length and cannot be paired
  // index by index.
  lena.scenarioFiles = {"Data\\Info\\work_lena.xml", "Data\\Info\\stay_lena.xml", "Data\\Info\\talkin_lena.xml",
                        "Data\\Info\\talk_lena.xml", "Data\\Info\\talkout_lena.xml"};
  lena.shadow = "shadow_worker02";
  return lena;
}

SStaffInfo DoctorInfo() {
  SStaffInfo doctor;
  doctor.file = "personal.kyrm";
  doctor.models = {"worker01_work", "worker01_stay", "worker01_drink", "worker01_slip"};
  doctor.scenarioFiles = {"Data\\Info\\work_doc.xml",  "Data\\Info\\stay_doc.xml",
                          "Data\\Info\\drink_doc.xml", "Data\\Info\\sleepin_doc.xml",
                          "Data\\Info\\sleep_doc.xml", "Data\\Info\\sleepout_doc.xml"};
  doctor.shadow = "shadow_worker01";
  return doctor;
}

SWorkerInfo WorkerInfo(int girl, const kyrmath::Vec3& home) {
  const char* heads[3] = {"worker05_head", "worker04_head", "worker03_head"};
  // The empty strings pad the rows of the girls with one idle; the loop below stops at nStayCount
  // and does not read them.
  const char* stays[3][2] = {
      {"worker05_stay_01", "worker05_stay_02"}, {"worker04_stay", ""}, {"worker03_stay", ""}};
  const char* scenarios[3][2] = {{"Data\\Info\\stay_sveta1.xml", "Data\\Info\\stay_sveta2.xml"},
                                 {"Data\\Info\\stay_snezhana.xml", ""},
                                 {"Data\\Info\\stay_lera.xml", ""}};
  const char* shadows[3] = {"shadow_worker05", "shadow_worker04", "shadow_worker03"};
  SWorkerInfo info;
  // Tested before the tables are indexed; a bad number gives back a default record.
  if (girl < 0 || girl > 2) return info;
  info.file = "personal.KYRM";
  info.workModel = "worker_work";
  info.workScenario = "Data\\Info\\work_girls.xml";
  info.headModel = heads[girl];
  info.nStayCount = girl == 0 ? 2 : 1;
  for (int s = 0; s < info.nStayCount; ++s) {
    info.stayModels.push_back(stays[girl][s]);
    info.stayScenarios.push_back(scenarios[girl][s]);
  }
  info.shadow = shadows[girl];
  info.offset = kyrmath::Vec3(1.5f, 0.0f, 0.0f);
  info.home = home;
  return info;
}
