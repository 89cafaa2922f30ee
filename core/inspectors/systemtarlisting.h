#pragma once

#include "core/inspectors/archiveentry.h"
#include "core/inspectors/inspectioncommand.h"

#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <chrono>
#include <stop_token>
#include <vector>

namespace tolvane {

// The system archive tool, for formats without a reader of our own.
QString systemArchiveTool();

// The address space the system archive tool may take: far more than a real
// archive needs, so that one made to grow its queue for ever is stopped.
constexpr qint64 systemArchiveToolAddressSpace = qint64(2) << 30;

// Runs the system archive tool with arguments, within that address space (see
// InspectionCommand::run).
InspectionCommand runSystemArchiveTool(
    const QStringList &arguments, std::chrono::milliseconds timeout, qint64 limit, const InspectionCommand::OutputTarget &target, std::stop_token stop);

// A member name as a literal pattern of the tool: a backslash before each of
// "*", "?", "[", "]" and "\".
QString escapedMemberPattern(const QString &name);

// The tool's arguments that pick one member by its listed name, to end its
// argument list: "--" and the name's pattern, or for a name with bytes that
// are not UTF-8 (no argument text can carry them) "--null", "-T" and a file
// in list that holds the pattern's bytes. Throws FileError when list cannot
// be written.
QStringList memberSelection(const QString &name, QTemporaryFile &list);

// Entries of the tool's verbose listing ("-tvf"), in line order. Each line is
// permissions, link count, owner, group, size, three date parts and the name;
// links carry " -> " or " link to " and their target after the name. names,
// when given, is the tool's plain listing ("-tf") of the same archive, one
// name per line: it tells where a link's own name ends when the name itself
// holds a link marker. Names are printed with the tool's escapes, which are
// undone; a name that is not UTF-8 is listed with those bytes marked as
// displayName marks them (archiveNameBytes gives them back). A hard link (a
// "h" line, or a file line whose plain name ends before " link to ") to a
// file listed before it is a file with that file's size and source; one
// with a size of its own (newc cpio keeps the data with the last name) keeps
// it, and gives it to the empty names listed before it. Throws
// InspectionError ("archive.unreadable", "archive.links",
// "archive.invalid_path") and the cancellation error.
std::vector<ArchiveEntry> parseTarListing(const QString &text, const QStringList &names = {}, std::stop_token stop = {});

// True when a link line of the verbose listing holds its marker more than
// once, or a file line holds " link to ", so that its own name cannot be told
// from the text alone.
bool tarListingHasAmbiguousLinks(const QString &text);

} // namespace tolvane
