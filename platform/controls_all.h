// Everything a window of the programs is built from, in one include.
#pragma once

#include "platform/controls.h"
#include "platform/controls_buttons.h"
#include "platform/controls_containers.h"
#include "platform/controls_pictures.h"
#include "platform/controls_text.h"
#include "platform/controls_timer.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/updown.h"
