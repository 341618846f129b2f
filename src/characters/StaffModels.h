#pragma once
// The model descriptions of the salon's staff as the level hands them over: Lena, the doctor and the
// three worker girls. The level is made from them, and so are the pictures of the staff.
#include "characters/StaffMember.h"
#include "characters/Worker.h"

SStaffInfo LenaInfo();
SStaffInfo DoctorInfo();
// Worker girl 0 (Sveta, two idles), 1 (Snezhana) or 2 (Lera), standing at home.
SWorkerInfo WorkerInfo(int girl, const kyrmath::Vec3& home);
