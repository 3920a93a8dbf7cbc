#pragma once

// What every screen and widget of the game works with, under its short name.

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Binder.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ModuleMgr.h"
#include "framework/events/EventMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/screens/UIMgr.h"

using engine::Action, engine::Ref, engine::Task;
using engine::Animator, engine::Ease, engine::Tween;
using engine::Binder, engine::Camera, engine::Component, engine::Node;
using engine::Button, engine::Clickable, engine::Image, engine::ListView, engine::Text, engine::Toggle;
using engine::Color, engine::PointerEvent, engine::Rect, engine::Vec2;
using engine::SpritePtr, engine::TemplatePtr;
using Kestrel::Arg, Kestrel::Args, Kestrel::kForever;
using Kestrel::EventMgr, Kestrel::Module, Kestrel::ResMgr, Kestrel::UIMgr;
using Kestrel::ScriptBase, Kestrel::UIBase;
namespace Log = engine::Log;
