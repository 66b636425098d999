/*
 * Writes what the converter shows to the widgets at once, and gathers the same values in outcome_
 * for one later announcement. The first show call of a command queues that announcement; further
 * calls made before the event loop runs only add to what is gathered. The queued call then clears
 * it all, so the next command starts empty.
 */
#include "formdisplay.h"

#include "colors.h"
#include "messageline.h"
#include "tedit.h"

#include <QMetaObject>

FormDisplay::FormDisplay(
    TEdit& nomedit, TEdit& denomedit, TEdit& rankedit, MessageLine& msgtext, std::function<bool()> nodespoken)
    : nomedit_(nomedit)
    , denomedit_(denomedit)
    , rankedit_(rankedit)
    , msgtext_(msgtext)
    , nodespoken_(std::move(nodespoken))
{
}

void FormDisplay::showfraction(cw::Term nom, cw::Term denom)
{
    nomedit_.write(QString::number(nom));
    denomedit_.write(QString::number(denom));
    outcome_.fraction({nom, denom});
    announcelater();
}

void FormDisplay::showrank(cw::Rank rank)
{
    // Undoes the silver of greyrank(), which would otherwise stay on the new rank.
    rankedit_.setFontColor(qcolor(cw::clBlack));
    rankedit_.write(QString::number(rank));
    outcome_.rank(rank);
    announcelater();
}

// The old digits stay in the field, only their colour changes; outcome_ drops a rank recorded
// earlier in the same command.
void FormDisplay::greyrank()
{
    rankedit_.setFontColor(qcolor(cw::clSilver));
    outcome_.greyed();
    announcelater();
}

void FormDisplay::showmsg(const cw::TallMsg& msg)
{
    msgtext_.showmessage(
        QString::fromUtf8(msg.text.data(), static_cast<qsizetype>(msg.text.size())), qcolor(msg.color));
    messageshown_ = true;
    announcelater();
}

void FormDisplay::announcelater()
{
    // A command that calls showfraction, showrank and showmsg thus queues one announcement, not
    // three.
    if (announcing_)
        return;
    announcing_ = true;
    // The message line is the context: the call is dropped if the window goes first.
    QMetaObject::invokeMethod(
        &msgtext_,
        [this] {
            if (messageshown_)
                msgtext_.announce(nodespoken_() ? QString() : outcome_.text());
            // Cleared even when no message was shown, or these values would be spoken with the
            // next command's.
            outcome_ = {};
            messageshown_ = false;
            announcing_ = false;
        },
        Qt::QueuedConnection);
}

std::string FormDisplay::fieldtext(cw::Field field) const
{
    return edit(field).text().toStdString();
}

// Changes the field alone: nothing is recorded in outcome_ and no announcement is queued.
void FormDisplay::setfieldtext(cw::Field field, std::string_view text)
{
    edit(field).write(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

TEdit& FormDisplay::edit(cw::Field field) const
{
    switch (field) {
    case cw::Field::nom:
        return nomedit_;
    case cw::Field::denom:
        return denomedit_;
    case cw::Field::rank:
        return rankedit_;
    }
    return rankedit_; // not reached: every field is named above
}
