/*
 * Registers the component type with no fields or actions of its own.
 */
#include "ads/bnner_manager.h"

#include "platform/data/type_builder.h"

GALLOWS_REGISTER(BnnerManager) {}
