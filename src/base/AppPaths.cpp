/*
 * Storage for two paths; OpenFolder fails while gAppDataPath is empty.
 */
#include "base/AppPaths.h"

char gAppDataPath[260] = "";
char gStartDir[260] = "";
