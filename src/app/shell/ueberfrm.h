// The about box: title, version, credits, and a way to the homepage.
#pragma once

#include <QDialog>

#include "engine/base/dialoge.h"

namespace keltosar {

// The one place where the homepage address is written.
inline constexpr const char *kHomepage = "https://keltosar.example.org/";

// The question before the browser is sent to the homepage.
Frage homepageFrage();

class Ueberfrm : public QDialog {
    Q_OBJECT
public:
    explicit Ueberfrm(QWidget *parent = nullptr);

private:
    void homepageBesuchen();
};

}  // namespace keltosar
