; The Windows installer of Orvanta: the window, the command line and the libraries they load, a
; Start-menu folder, an entry in "Apps & features" and an uninstaller that removes exactly what was
; installed. scripts/make-installer.sh builds it with these defines:
;   VERSION  the program's version, as in CMakeLists.txt (0.1.0)
;   STAGE    the runnable folder of the Windows build; every file in it is installed
;   FILES    the header make-installer.sh writes from STAGE: the macros OrvantaInstallFiles and
;            OrvantaRemoveFiles, which name each file and folder, and STAGE_SIZE_KB
;   OUTFILE  the installer to write
;   ICON     the .ico of the installer, the uninstaller, the shortcuts and "Apps & features"
;   LICENSE  the licence text shown before installing (CR LF line ends)
;
; Run by an administrator it installs for every user of the computer, into Program Files, with its
; shortcuts in the common Start menu and its uninstall entry in HKLM; run by anyone else it installs
; for that user alone, into %LOCALAPPDATA%\Programs\Orvanta, with HKCU. /S installs silently,
; /D=FOLDER (the last argument, unquoted) chooses the folder, /CurrentUser forces a per-user
; installation. The uninstaller takes /S as well.

!ifndef VERSION | STAGE | FILES | OUTFILE | ICON | LICENSE
  !error "orvanta.nsi needs VERSION, STAGE, FILES, OUTFILE, ICON and LICENSE (scripts/make-installer.sh passes them)"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Orvanta"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanta"
; The Start-menu folder and its two shortcuts: the window, and a console opened in the installation
; folder, where orvanta-cli is at hand. The console's shortcut is named in the installer's language
; (CONSOLE_LINK, below); the uninstaller removes it under any of its names.
!define MENU_FOLDER "$SMPROGRAMS\Orvanta"
!define WINDOW_LINK "Orvanta.lnk"
!define CONSOLE_LINK_RU "Orvanta - командная строка.lnk"
!define CONSOLE_LINK_UK "Orvanta - командний рядок.lnk"
!define CONSOLE_LINK_EN "Orvanta - command line.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

; The version in the installer's file properties, which take four numbers: 0.1.0 becomes 0.1.0.0.
!searchparse /noerrors "${VERSION}" "" VERSION_MAJOR "." VERSION_MINOR "." VERSION_PATCH
!ifdef VERSION_PATCH
  VIProductVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
  VIFileVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
  VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
  VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT}"
  VIAddVersionKey /LANG=0 "FileDescription" "Установка ${PRODUCT} ${VERSION}"
  VIAddVersionKey /LANG=0 "LegalCopyright" "The Orvanta developers"
!endif

; Per-machine when the user can, per-user otherwise. A reinstallation defaults to the folder of the
; installation it replaces, read from the uninstall entry.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "$(ALLUSERS_NOT_POSSIBLE)"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH

; The installer speaks the user's display language when it is one of these, Russian otherwise (the
; first is the default).
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "English"

LangString ALLUSERS_NOT_POSSIBLE ${LANG_RUSSIAN} "Установить ${PRODUCT} для всех пользователей может только администратор."
LangString ALLUSERS_NOT_POSSIBLE ${LANG_UKRAINIAN} "Встановити ${PRODUCT} для всіх користувачів може лише адміністратор."
LangString ALLUSERS_NOT_POSSIBLE ${LANG_ENGLISH} "Only an administrator can install ${PRODUCT} for every user."
LangString REMOVING_OLD ${LANG_RUSSIAN} "Удаление прежней версии из"
LangString REMOVING_OLD ${LANG_UKRAINIAN} "Видалення попередньої версії з"
LangString REMOVING_OLD ${LANG_ENGLISH} "Removing the earlier version from"
LangString CONSOLE_LINK ${LANG_RUSSIAN} "${CONSOLE_LINK_RU}"
LangString CONSOLE_LINK ${LANG_UKRAINIAN} "${CONSOLE_LINK_UK}"
LangString CONSOLE_LINK ${LANG_ENGLISH} "${CONSOLE_LINK_EN}"

Function .onInit
  ; /D= has set $INSTDIR before this function runs, and MultiUser replaces it with the default
  ; folder of the install mode: the folder the user named is kept and put back.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Section "Orvanta" SectionMain
  SectionIn RO

  ; An older installation in the same folder is removed first, by its own uninstaller, so that no
  ; file the new version no longer has stays behind unknown to the new uninstaller. _?= makes it
  ; run in place and wait; it cannot delete itself then, and is overwritten below.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
  ${AndIf} ${FileExists} "$INSTDIR\uninstall.exe"
    DetailPrint "$(REMOVING_OLD) $INSTDIR"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  ${EndIf}

  !insertmacro OrvantaInstallFiles
  SetOutPath "$INSTDIR"
  File "/oname=orvanta.ico" "${ICON}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcuts start in the installation folder (the folder SetOutPath left last).
  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\${WINDOW_LINK}" "$INSTDIR\orvanta.exe" "" "$INSTDIR\orvanta.ico" 0
  ReadEnvStr $1 COMSPEC
  ${If} $1 == ""
    StrCpy $1 "$SYSDIR\cmd.exe"
  ${EndIf}
  CreateShortcut "${MENU_FOLDER}\$(CONSOLE_LINK)" "$1" '/k cd /d "$INSTDIR"' "$INSTDIR\orvanta.ico" 0

  ; SHCTX is HKLM for a per-machine installation and HKCU for a per-user one.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvanta.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; The staged files, the icon and the uninstaller, in KiB.
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${STAGE_SIZE_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  ; $INSTDIR is the uninstaller's own folder (or _?=), which MultiUser would replace with the
  ; folder the uninstall entry names: it is kept.
  StrCpy $2 $INSTDIR
  !insertmacro MULTIUSER_UNINIT
  StrCpy $INSTDIR $2
  ; The uninstaller serves the installation it sits in, whoever runs it: a per-user installation
  ; is removed as such even by an administrator, and a per-machine one needs an administrator.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    Call un.MultiUser.InstallMode.CurrentUser
  ${ElseIf} $1 == $INSTDIR
  ${AndIf} $MultiUser.InstallMode != "AllUsers"
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} установлена для всех пользователей: удалить её может только администратор." /SD IDOK
    Quit
  ${EndIf}
FunctionEnd

; Only what the installer put there goes: the files of the list, the icon and the uninstaller, then
; the folders if they are empty. Anything the user keeps in the folder stays, and so does the
; folder with it; the settings (%APPDATA%\orvanta) and the profiles are not touched.
Section "Uninstall"
  !insertmacro OrvantaRemoveFiles
  Delete "$INSTDIR\orvanta.ico"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ; The shortcuts and the entry go unless they belong to an installation in another folder.
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
  ${OrIf} $0 == ""
    Delete "${MENU_FOLDER}\${WINDOW_LINK}"
    Delete "${MENU_FOLDER}\${CONSOLE_LINK_RU}"
    Delete "${MENU_FOLDER}\${CONSOLE_LINK_UK}"
    Delete "${MENU_FOLDER}\${CONSOLE_LINK_EN}"
    RMDir "${MENU_FOLDER}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd
