#pragma once

#include "platform/core/component.h"

// Kept so that the panels that carry it still load; it does nothing.
class BnnerManager : public gallows::Component {};
