/*
 * Defines Tinted's type and description, and registers it during static initialisation.
 */
#include "engine/render/tinted.h"

REGISTER(Tinted)
