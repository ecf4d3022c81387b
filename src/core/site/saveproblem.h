// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// Why a site file could not be written, as the user is told.
enum class SaveProblem : std::uint8_t {
    AccessDenied,
    FolderInTheWay,
    SpecialFileInTheWay, // a named pipe, a device or a socket
    DiskFull,
    FileTooLarge, // beyond the size the system allows this program's files
    ReadOnlyDisk,
    Other
};

// A short French reason, for the message "Impossible d'enregistrer le fichier Lat : …".
QString saveProblemText(SaveProblem problem);

// What stands in the way of writing the file at path, from the system's error number
// (0 when unknown) and from what is found there.
SaveProblem diagnoseSaveProblem(const QString& path, int systemError);
