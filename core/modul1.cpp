#include "core/modul1.h"
