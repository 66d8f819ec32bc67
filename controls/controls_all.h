// Everything a window of the programs is built from, in one include.
#pragma once

#include "controls/controls.h"
#include "controls/controls_buttons.h"
#include "controls/controls_containers.h"
#include "controls/controls_pictures.h"
#include "controls/controls_text.h"
#include "controls/controls_timer.h"
#include "controls/form.h"
#include "controls/menu.h"
#include "controls/updown.h"
