#pragma once
// Moved to the events layer; kept so older includes still build.
#include "engine/events/callback_list.h"
