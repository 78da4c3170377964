#pragma once

// The byte limits, under the name the settings pages include.
#include "core/Feldgrenzen.h"
