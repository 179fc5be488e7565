// The xBase-style text and number helpers the screens use, in one include.
#pragma once

#include "platform/text/bytes.h"
#include "platform/text/cp949.h"
#include "platform/text/date_text.h"
#include "platform/text/decimal.h"
#include "platform/text/number_format.h"
#include "platform/text/number_value.h"
#include "platform/text/text_mask.h"
