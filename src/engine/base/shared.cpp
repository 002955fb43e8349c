/*
 * Raises std::logic_error when Shared's operators find no record.
 */
#include "engine/base/shared.h"

#include <stdexcept>

void ThrowEmptyShared() { throw std::logic_error("an empty shared record was used"); }
