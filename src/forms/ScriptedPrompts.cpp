// SPDX-License-Identifier: EUPL-1.2
#include "ScriptedPrompts.h"

#include <QDialog>

#include <utility>

namespace {

template <class T> QList<T> Take(QList<T> &list)
{
    // Each take empties the list, so the next take returns only what was recorded after this one.
    return std::exchange(list, {});
}

bool Offers(TMsgButtons buttons, TMsgResult answer)
{
    switch (buttons) {
    case TMsgButtons::Ok:
        // Each case accepts only the answers the box offers. An enum value no case names falls
        // through to false.
        return answer == TMsgResult::Ok;
    case TMsgButtons::OkCancel:
        return answer == TMsgResult::Ok || answer == TMsgResult::Cancel;
    case TMsgButtons::YesNo:
        return answer == TMsgResult::Yes || answer == TMsgResult::No;
    case TMsgButtons::YesNoCancel:
        // Any answer except Ok is accepted: Yes, No or Cancel.
        return answer != TMsgResult::Ok;
    }
    return false;
}

} // namespace

// Records every step; stops at the step the test asked for.
class TScriptedProgress : public TProgreso
{
public:
    TScriptedProgress(QString title, QString pattern, QStringList &steps, int stopAt)
        : _title(std::move(title)), _pattern(std::move(pattern)), _steps(steps), _stopAt(stopAt)
    {
    }
    bool Avanzar(int hecho, int total) override
    {
        _steps.append(_title + u'|' + _pattern.arg(hecho).arg(total));
        // With stopAt 3 the steps 0, 1 and 2 go on and step 3 stops; a negative stopAt never
        // stops.
        return _stopAt < 0 || hecho < _stopAt;
    }

private:
    QString _title;
    QString _pattern;
    // This refers to a list inside the scripted prompts, so the progress object must not outlive
    // them.
    QStringList &_steps;
    int _stopAt;
};

void TScriptedPrompts::AnswerMessage(TMsgResult answer)
{
    // Every kind of answer goes into one queue, consumed in order; each answer must match the kind
    // of the next question.
    _answers.emplace_back(answer);
}

void TScriptedPrompts::AnswerInput(std::optional<QString> answer)
{
    _answers.emplace_back(TInputAnswer{std::move(answer)});
}

void TScriptedPrompts::AnswerFile(std::optional<QString> answer)
{
    _answers.emplace_back(TFileAnswer{std::move(answer)});
}

void TScriptedPrompts::AnswerDialog(TDialogStep step)
{
    _answers.emplace_back(std::move(step));
}

QList<TScriptedPrompts::TShownMessage> TScriptedPrompts::TakeMessages()
{
    return Take(_messages);
}

QStringList TScriptedPrompts::TakeInputPrompts()
{
    return Take(_inputs);
}

QList<TFileRequest> TScriptedPrompts::TakeFileRequests()
{
    return Take(_files);
}

QList<QUrl> TScriptedPrompts::TakeOpenedUrls()
{
    return Take(_urls);
}

QStringList TScriptedPrompts::TakeDialogs()
{
    return Take(_dialogs);
}

QStringList TScriptedPrompts::TakeProgress()
{
    return Take(_progress);
}

bool TScriptedPrompts::NothingUntaken() const
{
    // Only the recorded questions are checked; answers left unused in the queue are not.
    return _messages.isEmpty() && _inputs.isEmpty() && _files.isEmpty() && _urls.isEmpty() && _dialogs.isEmpty() &&
           _progress.isEmpty();
}

void TScriptedPrompts::Unexpected(const QString &description)
{
    // Without a handler an unexpected question passes silently and the caller gets its fallback.
    if (OnUnexpected)
        OnUnexpected(description);
}

template <class T> std::optional<T> TScriptedPrompts::Next(const QString &question)
{
    // A mismatched answer is not popped, so it stays at the front for the next question.
    if (_answers.empty() || !std::holds_alternative<T>(_answers.front())) {
        Unexpected(QStringLiteral("pregunta sin respuesta preparada: ") + question);
        return std::nullopt;
    }
    T answer = std::get<T>(std::move(_answers.front()));
    _answers.pop_front();
    return answer;
}

TMsgResult TScriptedPrompts::ShowMessage(TMsgKind kind, TMsgButtons buttons, const QString &title, const QString &text)
{
    _messages.append({kind, buttons, title, text});
    // A box with only Ok consumes no queued answer.
    if (buttons == TMsgButtons::Ok)
        return TMsgResult::Ok;
    const std::optional<TMsgResult> answer = Next<TMsgResult>(text);
    // A missing or invalid answer becomes the refusal: No for a Yes/No box, Cancel for the others.
    const TMsgResult refusal = buttons == TMsgButtons::YesNo ? TMsgResult::No : TMsgResult::Cancel;
    if (!answer)
        return refusal;
    if (!Offers(buttons, *answer)) {
        Unexpected(QStringLiteral("respuesta que la caja no ofrece: ") + text);
        return refusal;
    }
    return *answer;
}

std::optional<QString> TScriptedPrompts::InputText(const QString &title, const QString &prompt, const QString &)
{
    // The default text is neither recorded nor returned; an answer of nullopt acts as a cancel.
    _inputs.append(title + u'|' + prompt);
    const std::optional<TInputAnswer> answer = Next<TInputAnswer>(prompt);
    return answer ? answer->text : std::nullopt;
}

std::optional<QString> TScriptedPrompts::AskFile(const TFileRequest &request)
{
    _files.append(request);
    // The question in a report is the title and filter joined by a space.
    const std::optional<TFileAnswer> answer = Next<TFileAnswer>(request.title + u' ' + request.filter);
    return answer ? answer->file : std::nullopt;
}

bool TScriptedPrompts::OpenUrl(const QUrl &url)
{
    _urls.append(url);
    // No answer is consumed; the result is whatever OpenUrlResult holds.
    return OpenUrlResult;
}

int TScriptedPrompts::RunModal(QDialog &dialog)
{
    _dialogs.append(dialog.objectName());
    const std::optional<TDialogStep> step = Next<TDialogStep>(dialog.objectName());
    // A step that closes the dialog without accepting it leaves this Rejected result.
    dialog.setResult(QDialog::Rejected);
    // The dialog is shown without a modal loop, so the step can act on it and return.
    dialog.show();
    if (step)
        (*step)(dialog);
    if (dialog.isVisible()) {
        // A step left missing is reported twice: once by Next and once here.
        Unexpected(QStringLiteral("la ventana sigue abierta: ") + dialog.objectName());
        dialog.reject();
    }
    return dialog.result();
}

std::unique_ptr<TProgreso> TScriptedPrompts::Progress(const QString &title, const QString &pattern)
{
    // The current _stopAt is captured, so a later change affects only progress objects created
    // after it.
    return std::make_unique<TScriptedProgress>(title, pattern, _progress, _stopAt);
}
