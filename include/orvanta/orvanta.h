// The Orvanta core library: everything a program needs to set up the five register models over a
// serial line, without a window.
//
//   orvanta/version.h   the library's version and release date
//   orvanta/text.h      Windows-1251 and UTF-8
//   orvanta/link.h      serial ports, the register link, presence, one record, the wire trace
//   orvanta/search.h    finding the port, speed and number at which a register answers
//   orvanta/tables.h    the model catalog, the page list, record layouts, default records
//   orvanta/files.h     table files, page files, safe file replacement
//   orvanta/transfer.h  table transfers: write, read, clear
//   orvanta/logo.h      the printed logo
//   orvanta/reports.h   the turnover report export
//   orvanta/sdcard.h    the SD-card files of a Neon register
//   orvanta/settings.h  the settings file
//   orvanta/status.h    how a run ended, and the words for it
//   orvanta/result.h    the one list of results every operation ends with
//   orvanta/catalog.h   the texts people read, by key, and Say to word them
//   orvanta/profile.h   a register's tables kept whole in a folder: backup, restore, compare
//   orvanta/fleet.h     one run on a list of registers, a port at a time each, with its report
//
// The library works on bytes: text is std::string holding Windows-1251, as the register and the
// table files carry it. Messages for people are UTF-8.
#pragma once

#include "orvanta/catalog.h"
#include "orvanta/files.h"
#include "orvanta/fleet.h"
#include "orvanta/link.h"
#include "orvanta/logo.h"
#include "orvanta/profile.h"
#include "orvanta/reports.h"
#include "orvanta/search.h"
#include "orvanta/sdcard.h"
#include "orvanta/settings.h"
#include "orvanta/status.h"
#include "orvanta/tables.h"
#include "orvanta/text.h"
#include "orvanta/transfer.h"
#include "orvanta/version.h"
