// SPDX-License-Identifier: EUPL-1.2
#pragma once

// What the tests of the windows share about the scripted prompt service: the
// boxes they expect, written as the program shows them, how GoogleTest prints
// one, and the check that a test took (and so checked) every box it caused and
// used every answer it queued.

#include "Prompts.h"
#include "ScriptedPrompts.h"
#include "TestPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const TScriptedPrompts::TShownMessage &m, std::ostream *os)
{
    *os << "{kind " << int(m.kind) << ", buttons " << int(m.buttons) << ", \"" << m.title.toStdString() << "\", \""
        << m.text.toStdString() << "\"}";
}

// A box as the tests expect it; the title is the kind's usual one unless given.
inline TScriptedPrompts::TShownMessage Box(TMsgKind kind, TMsgButtons buttons, const QString &text,
                                           const QString &title = {})
{
    return {kind, buttons, title.isEmpty() ? TPrompts::KindTitle(kind) : title, text};
}

inline TScriptedPrompts::TShownMessage Warning(const QString &text)
{
    return Box(TMsgKind::Warning, TMsgButtons::Ok, text);
}

inline TScriptedPrompts::TShownMessage Information(const QString &text)
{
    return Box(TMsgKind::Information, TMsgButtons::Ok, text);
}

// A question answered with OK or Cancel.
inline TScriptedPrompts::TShownMessage Confirm(const QString &text)
{
    return Box(TMsgKind::Confirmation, TMsgButtons::OkCancel, text);
}

// The box that reports a failed command, under the program's name.
inline TScriptedPrompts::TShownMessage ErrorBox(const QString &text)
{
    return Box(TMsgKind::Error, TMsgButtons::Ok, text, kTituloAplicacion);
}

inline void ExpectEveryPromptTaken(TScriptedPrompts &prompts)
{
    EXPECT_TRUE(prompts.AllAnswersUsed()) << "answers left unused";
    const QList<TScriptedPrompts::TShownMessage> sobrantes = prompts.TakeMessages();
    EXPECT_TRUE(sobrantes.isEmpty()) << "unchecked boxes, first: " << ::testing::PrintToString(sobrantes.value(0));
    EXPECT_TRUE(prompts.NothingUntaken()) << "unchecked prompts";
}
