#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;

// The AI path for the pages: each address analysed by the models of a configuration
// file (the service's AI configuration, with or without its envelope), one JSON
// object per page with the data, the method, the model and its time. The result is
// 0 when every page gave data, 1 when some gave none, 2 when the file is unreadable.
QCoro::Task<int> runAIAnalysis(QStringList addresses, QString configFile,
                               QNetworkAccessManager& network, bool pretty);
