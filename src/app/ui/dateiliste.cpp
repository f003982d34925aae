// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/dateiliste.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace keltosar {

namespace {

// The file list's columns as Qt's file system model numbers them.
constexpr int kGroesse = 1;
constexpr int kTyp = 2;
constexpr int kGeaendert = 3;

class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override {
        const auto *dateien = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || dateien == nullptr) return QIdentityProxyModel::data(index, role);
        const QModelIndex quelle = mapToSource(index);
        // QLocale() is the program's language; the model asks the desktop's.
        if (index.column() == kGroesse && !dateien->isDir(quelle))
            return QLocale().formattedDataSize(dateien->size(quelle));
        if (index.column() == kGeaendert && dateien->lastModified(quelle).isValid())
            return QLocale().toString(dateien->lastModified(quelle), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void deutscheDateiliste(QFileDialog &dialog) {
    dialog.setProxyModel(new DeutscheDateiliste(&dialog));
    // The detail view's columns are narrow for German words ("Verzeichnis",
    // "Einfaches Textdokument"); they take the width their texts need.
    if (auto *liste = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        for (int spalte : {kGroesse, kTyp, kGeaendert})
            liste->header()->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    }
}

}  // namespace keltosar
