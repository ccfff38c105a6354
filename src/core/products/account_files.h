#pragma once

#include <QString>

// The name that the files of one user of one company start with in a folder shared by
// the users of this computer: a hash of the service's ids, so that it tells nothing of
// them and no id can make a path.
QString accountFileBase(const QString& companyId, const QString& userId);
