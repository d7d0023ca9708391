// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Where the keyboard goes on a questionnaire page when the program moves it.

class QWidget;

// Puts the focus on a field as the check does when it stops there: the field
// comes into view in its page and, being a text box, has its whole text
// selected as Tab leaves it, so that what the user types replaces it.
void EnfocarCampo(QWidget *campo);
