// Every unit script, for the event bodies of the units, spells and levels.
#pragma once

#include "units/model/damage.h"
#include "units/model/living.h"
#include "units/model/registry.h"
#include "units/model/retarget.h"
#include "units/model/unit.h"
#include "units/model/vitals.h"
