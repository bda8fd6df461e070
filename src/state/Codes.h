#pragma once

// Every code space that more than one folder uses. The values are stored in save files and some spaces overlap on
// purpose (a puppet plays action states and attack codes alike), so variables hold them as plain ints.

#include "state/BrawlCodes.h"
#include "state/CharacterCodes.h"
#include "state/LeagueCodes.h"
#include "state/SceneCodes.h"
