#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

class BackendApiClient;
class Navigator;
class ProductViewModel;
class QWidget;

// The two ways a visit to the workspace ends: the user signs out (warned first about
// products that would be lost), or the service ends the session (a notice, the
// products stay kept). Both forget what the session left and lead to the sign-in.
class SessionActions : public QObject {
    Q_OBJECT

public:
    SessionActions(QWidget& screen, Navigator& navigator, BackendApiClient& client,
                   std::function<void()> forgetSession, std::shared_ptr<ProductViewModel> products);

    QCoro::Task<> signOut();
    // Once, however many requests find the session gone.
    QCoro::Task<> sessionExpired();

Q_SIGNALS:
    // The user chose to sign out: the products are given up on purpose.
    void workGivenUp();

private:
    QWidget& screen_;
    Navigator& navigator_;
    BackendApiClient& client_;
    std::function<void()> forgetSession_;
    std::shared_ptr<ProductViewModel> products_;
    bool ending_ = false;
};
