#pragma once
// The content layer's answers to what core reads of the resources and the config tables
// (core/ContentHooks.h); the client sets them at start-up.

namespace vell::content {

// Sets the run's core hooks to this layer's resources and tables.
void installCoreHooks();

}  // namespace vell::content
