// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/site/saveproblem.h"

#include "core/site/systemerror.h"

#include <QFileInfo>
#include <QStorageInfo>

// Other has no text of its own and falls through to the general reason after the switch.
QString saveProblemText(SaveProblem problem)
{
    switch (problem) {
    case SaveProblem::AccessDenied:
        return QStringLiteral("accès refusé.");
    case SaveProblem::FolderInTheWay:
        return QStringLiteral("un dossier porte déjà ce nom.");
    case SaveProblem::SpecialFileInTheWay:
        return QStringLiteral("un fichier spécial porte déjà ce nom.");
    case SaveProblem::DiskFull:
        return QStringLiteral("le disque est plein.");
    case SaveProblem::FileTooLarge:
        return QStringLiteral("le fichier dépasse la taille permise.");
    case SaveProblem::ReadOnlyDisk:
        return QStringLiteral("le disque est protégé en écriture.");
    case SaveProblem::Other:
        break;
    }
    return QStringLiteral("erreur d'écriture.");
}

// What stands at the path is checked first, then the system's error number, and only then the disk
// and permissions.
SaveProblem diagnoseSaveProblem(const QString& path, int systemError)
{
    const QFileInfo file(path);
    if (file.isDir())
        return SaveProblem::FolderInTheWay;
    if (file.exists() && !file.isFile())
        return SaveProblem::SpecialFileInTheWay;
    if (const auto problem = saveProblemOf(systemError))
        return *problem;
    // The system said nothing useful: look at the folder and the file.
    const QString folder = file.absolutePath();
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly())
        return SaveProblem::ReadOnlyDisk;
    // Only exactly zero bytes counts as full, so a nearly full disk falls through to the later
    // checks.
    if (disk.isValid() && disk.bytesAvailable() == 0)
        return SaveProblem::DiskFull;
    // An existing file must itself be writable; a new one needs a writable folder to be created
    // in.
    if (file.exists() ? !file.isWritable() : !QFileInfo(folder).isWritable())
        return SaveProblem::AccessDenied;
    return SaveProblem::Other;
}
