/*
 * Keeps the quitting flag in the session's State.
 */
#include "foundation/Helpers.h"

#include "platform/Session.h"

Helpers::State& Helpers::Quitting() { return Session::Get().State<State>(); }
