// SPDX-License-Identifier: EUPL-1.2
#pragma once

// What a PDF holds, as poppler-utils reads it: its page sizes in points, the
// text of each page, its fonts and its document information. Independent of
// the writer under test.

#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

namespace PdfTools {

// The standard output of a poppler tool run on the file ("" when it fails).
inline QString Run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bytes in a temporary file, for the tools.
class TPdfFile
{
public:
    explicit TPdfFile(const QByteArray &pdf)
    {
        _file.open();
        _file.write(pdf);
        _file.flush();
    }
    QString Path() const { return _file.fileName(); }

private:
    QTemporaryFile _file;
};

// The size of every page, in points.
inline QList<QSize> PageSizes(const QString &pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    QList<QSize> sizes;
    static const QRegularExpression page(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    for (auto it = page.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes.append(QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())));
    }
    return sizes;
}

// One line of the document information ("Title", "Creator").
inline QString Info(const QString &pdf, const QString &key)
{
    static const QRegularExpression line(QStringLiteral("^(\\w+): +(.*)$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(Run(QStringLiteral("pdfinfo"), {pdf})); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == key)
            return m.captured(2);
    }
    return {};
}

// The text of page n (from 1).
inline QString PageText(const QString &pdf, int n)
{
    const QString page = QString::number(n);
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), page,
                QStringLiteral("-l"), page, pdf, QStringLiteral("-")});
}

// The text of every page, page after page.
inline QStringList PageTexts(const QString &pdf)
{
    QStringList pages;
    for (int n = 1; n <= PageSizes(pdf).size(); ++n)
        pages.append(PageText(pdf, n));
    return pages;
}

// The "emb" column of pdffonts for every font: true when embedded.
inline QList<bool> FontsEmbedded(const QString &pdf)
{
    QList<bool> embedded;
    const QStringList lines = Run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() >= 5)
            embedded.append(columns[columns.size() - 5] == u"yes");
    }
    return embedded;
}

} // namespace PdfTools
