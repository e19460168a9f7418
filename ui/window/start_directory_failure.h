// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start directory could not be made or given its files (the path and
// the reason went to standard error): a message box in the program's style
// says so and names the directory, so that a start from the desktop menu
// does not end unseen. A close signal or the end of the session dismisses
// it.
#pragma once

namespace tamoro {

// Shows the message and answers the program's exit code, 1.
int ReportUnpreparedStartDirectory(int& argc, char** argv);

}  // namespace tamoro
