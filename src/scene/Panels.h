#pragma once

#include "engine/Node.h"

/// Each of these builds one panel's objects under `parent` and binds them to the controllers, which exist already.
namespace scene {

void BuildTitlePanel(engine::Node& parent);

void BuildHomePanel(engine::Node& parent);

void BuildStoryPanel(engine::Node& parent);
void BuildEndingPanel(engine::Node& parent);

void BuildRhythmPanel(engine::Node& parent);

void BuildDebugPanel(engine::Node& parent);
void BuildWarningPanels(engine::Node& parent);
void BuildBlackPanel(engine::Node& parent);

} // namespace scene
