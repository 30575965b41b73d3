#pragma once
// The page list of the printer set-up (ページ指定), which the program takes
// itself. Qt's own set-up (Qt 6.4) refuses every list at 印刷: its check
// reads the printer's range before the set-up sets it. Qt would also hand
// the list to the spooler, which would pick those pages out of the pages the
// job sends (already the list's), and it offers no list for a PDF file. So
// the program reads the list (ReadPageList), lets Qt take the set-up with
// every page chosen, and keeps the list for the job, which prints those
// pages of its own (PrintReport's pageList), for a printer and a file alike.
#include <QPageRanges>
#include <QString>
#include <optional>

class QPrintDialog;

// A page list the set-up took: as typed, and its pages.
struct SetUpPageList {
  QString text;
  QPageRanges pages;
};

// Offers ページ指定 of dialog whatever it prints to (Qt offers it for a
// printer only), and chooses it with noted as the dialog opens (the printer
// itself holds no list: Qt would show every page chosen). Where the program
// does not read the set-up's 印刷 (readByTheProgram false), or cannot find
// the page list's widgets by their names in Qt 6.4's form (another Qt), it
// withdraws ページ指定 instead, found by its name or its caption: hidden,
// disabled and not chosen (Qt would print every page into a file).
void OfferThePageList(QPrintDialog& dialog, const std::optional<SetUpPageList>& noted, bool readByTheProgram);

// At the set-up's 印刷: where ページ指定 is chosen, reads its list into list
// (else list is empty) and returns true; refuses, telling the user why, and
// returns false (the set-up stays open) a text that is no list, and, for a
// printer, a list with only the odd or the even pages chosen beside it (the
// spooler would count them in the pages sent, not in the report's). Where
// its widgets cannot be found, ページ指定 chosen all the same is refused.
bool ReadTheSetUpsPageList(QPrintDialog& dialog, bool toPrinter, std::optional<SetUpPageList>& list);

// Runs Qt's own check of dialog, which accepts it where it passes (its
// _q_checkFields; without one, the dialog is accepted): with a list read, Qt
// sees every page chosen, and where the set-up stays open ページ指定 is
// chosen again as the user left it.
void LetQtTakeTheSetUp(QPrintDialog& dialog, bool listRead);
