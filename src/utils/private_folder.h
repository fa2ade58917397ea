#pragma once

#include <QString>

// The folder's real path when it is a folder of this user's, mode 0700, that nobody
// else may enter or change; empty otherwise.
QString private_folder(const QString &path);

// The user's runtime folder, where a file cannot be put first by another user:
// XDG_RUNTIME_DIR's real path; when that is unset or not private, the user's own folder
// under `users_root` that the login made. Empty when neither is private.
QString private_runtime_folder(const QString &users_root = QStringLiteral("/run/user"));
