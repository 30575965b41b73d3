#pragma once
// The forms table: the program's forms, each reached through its
// program-wide variable. Every form is created once at start-up, in a fixed
// order with the main window first, and lives until the program ends
// (mainwindow/FormCreation.h); before its creation and after its end the
// variable is null. The table only names the classes: a form that uses
// another includes the other's header, which the layers allow within its own
// folder and below it; what the forms ask of the main window goes through
// its port (forms/MainFormPort.h).

class TOhoukokushoDlg;
class TDmojiChangeDlg;
class TDmojiDlg;
class TDmoduleDlg;
class TDkisoDlg;
class TDsenDlg;
class TDsekisaiDlg;
class TDrekkadoDlg;
class TDprintDlg;
class TDhashiraDlg;
class TDcopyDlg;
class TaxisDlg;
class TAboutBox;
class TDkabeChangeDlg;
class TDkabeDlg;
class TDkabetsuikaDlg;
class ThashiraChangeDlg;
class TgaiyouDlg;
class TkaberyouDlg;
class TDyagiriDlg;
class TDtsuikaDlg;
class TDtoorishinnDlg;
class TDsenoffDlg;
class TDyukashiyouDlg;
class TDyukachangeDlg;
class TDyukaDlg;
class TShuukeiDlg;
class TsetsuDlg;

extern TOhoukokushoDlg* OhoukokushoDlg;
extern TDmojiChangeDlg* DmojiChangeDlg;
extern TDmojiDlg* DmojiDlg;
extern TDmoduleDlg* DmoduleDlg;
extern TDkisoDlg* DkisoDlg;
extern TDsenDlg* DsenDlg;
extern TDsekisaiDlg* DsekisaiDlg;
extern TDrekkadoDlg* DrekkadoDlg;
extern TDprintDlg* DprintDlg;
extern TDhashiraDlg* DhashiraDlg;
extern TDcopyDlg* DcopyDlg;
extern TaxisDlg* axisDlg;
extern TAboutBox* AboutBox;
extern TDkabeChangeDlg* DkabeChangeDlg;
extern TDkabeDlg* DkabeDlg;
extern TDkabetsuikaDlg* DkabetsuikaDlg;
extern ThashiraChangeDlg* hashiraChangeDlg;
extern TgaiyouDlg* gaiyouDlg;
extern TkaberyouDlg* kaberyouDlg;
extern TDyagiriDlg* DyagiriDlg;
extern TDtsuikaDlg* DtsuikaDlg;
extern TDtoorishinnDlg* DtoorishinnDlg;
extern TDsenoffDlg* DsenoffDlg;
extern TDyukashiyouDlg* DyukashiyouDlg;
extern TDyukachangeDlg* DyukachangeDlg;
extern TDyukaDlg* DyukaDlg;
extern TShuukeiDlg* ShuukeiDlg;
extern TsetsuDlg* setsuDlg;
