// The small texts the login scene computes: the SMS countdown and the version label.
#pragma once

#include <string>

#include "client/connection/connection.h"

namespace lobby {

/// The countdown as a player reads a clock: the whole minutes as two digits, ":",
/// then the seconds (t mod 60) as two digits; 75 seconds left reads "01:15". The
/// renderer draws the digits as they stand (left to right), so the minutes come
/// first in the text too. Meant for t of 0 or more.
std::string SmsCountdownText(int secondsLeft);

/// "CafeBazaar" for store 0, "Myket" for store 1, "" for any other store.
std::string StoreLabel(client::MyAppStore store);

/// The store label, " (", the application's version and ")": "Myket (1.0.0)".
std::string VersionLabel(client::MyAppStore store, const std::string& applicationVersion);

}  // namespace lobby
