#include "checks/articles.h"

namespace sorami::articles {
namespace {

QString Rest(const TArticle &article)
{
    return article.number.toString() + article.item;
}

} // namespace

QString Cited(const TArticle &article)
{
    switch (article.source) {
    case TSource::Act:
        return u'法' + Rest(article);
    case TSource::Order:
        return u'令' + Rest(article);
    case TSource::Notice:
        break;
    }
    return Rest(article);
}

QString Cited(const QList<TArticle> &articles)
{
    QString text;
    for (const TArticle &article : articles) {
        if (!text.isEmpty())
            text += u'、';
        text += Cited(article);
    }
    return text;
}

QString CitedInFull(const QList<TArticle> &articles)
{
    QString text;
    const TArticle *previous = nullptr;
    for (const TArticle &article : articles) {
        if (previous)
            text += u'、';
        switch (article.source) {
        case TSource::Act:
            text += QStringLiteral("建築基準法");
            break;
        case TSource::Order:
            // After the act the order is its 施行令; after another provision
            // of the order the name is understood.
            if (!previous)
                text += QStringLiteral("建築基準法施行令");
            else if (previous->source != TSource::Order)
                text += QStringLiteral("施行令");
            break;
        case TSource::Notice:
            break;
        }
        text += Rest(article);
        previous = &article;
    }
    return text;
}

} // namespace sorami::articles
