// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Where the keyboard and the wheel go on a questionnaire page: a field's value
// changes only by what the user meant for that field.

class QWidget;

// Puts the focus on a field as the check does when it stops there: the field
// comes into view in its page and, being a text box, has its whole text
// selected as Tab leaves it, so that what the user types replaces it.
void EnfocarCampo(QWidget *campo);

// Keeps what the user means for the page from changing a field's value: the
// wheel turns a list (or any field it scrolls) only when the user is in it,
// and otherwise scrolls the page; Page Up and Page Down scroll the page from a
// list as from a text box, instead of choosing another item. A field the
// wheel does not change is left as it is.
void ProtegerValor(QWidget *campo);
