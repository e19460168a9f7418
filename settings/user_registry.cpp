#include "settings/user_registry.h"
