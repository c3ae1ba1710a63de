#pragma once
// The headless declarative toolkit.
#include <hUI/any.h>
#include <hUI/avatar_group.h>
#include <hUI/bind.h>
#include <hUI/caption_preview.h>
#include <hUI/controls.h>
#include <hUI/environment.h>
#include <hUI/indicators.h>
#include <hUI/mount.h>
#include <hUI/state.h>
#include <hUI/tokens.h>
#include <hUI/view.h>
#include <hUI/window.h>
