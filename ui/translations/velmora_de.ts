<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Fehler bei Bereichsprüfung</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>All solutions</source>
        <translation>Alle Lösungen</translation>
    </message>
    <message>
        <source>Find all solutions</source>
        <translation>Alle Lösungen finden</translation>
    </message>
    <message>
        <source>Click a solution to view it</source>
        <translation>Klicken Sie auf eine Lösung, um sie anzuzeigen</translation>
    </message>
    <message>
        <source>Solution list</source>
        <translation>Lösungsliste</translation>
    </message>
    <message>
        <source>Find largest set of co-existing solutions</source>
        <translation>Größte koexistierende Menge finden</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Find smallest set of covering solutions</source>
        <translation>Kleinste Überdeckung finden</translation>
    </message>
    <message>
        <source>Eight queens, and no queen attacks another</source>
        <translation>Acht Damen, und keine Dame bedroht eine andere</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Eight Queens is a classic chessboard problem requiring that you place eight queens on a 
standard 8x8 chessboard with no queen threatening another.  Queens can move many 
spaces  in a vertical, horizontal, or diagonal direction.

This program uses an efficient algortihm discovered by Niklaus Wirth which finds  all 92 
solutions very rapidly. (Niklaus Wirth, Algorithms and Data Structures, 1978, 1986).    The 
program also answers two other questions:

&quot;What is the largest subset of eight queens solutions that can co-exist on the board 
without overplapping?&quot;

And &quot;What is the smallest set of solutions which can occupy every square on the board?&quot;
 
</source>
        <translation>Das Damenproblem ist eine klassische Schachaufgabe: Acht Damen sind so auf ein
gewöhnliches Schachbrett mit 8x8 Feldern zu stellen, dass keine Dame eine andere
bedroht. Eine Dame zieht beliebig weit waagerecht, senkrecht oder diagonal.

Dieses Programm nutzt einen effizienten Algorithmus von Niklaus Wirth, der alle 92
Lösungen sehr schnell findet (Niklaus Wirth, Algorithms and Data Structures, 1978,
1986). Außerdem beantwortet das Programm zwei weitere Fragen:

„Welches ist die größte Menge von Lösungen des Damenproblems, die zugleich auf
dem Brett stehen können, ohne sich zu überschneiden?“

Und: „Welches ist die kleinste Menge von Lösungen, die jedes Feld des Bretts besetzt?“
 
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1 solution shares no square: %1</source>
        <translation>1 Lösung teilt kein Feld: %1</translation>
    </message>
    <message>
        <source>%1 solutions share no square: %2</source>
        <translation>%1 Lösungen teilen kein Feld: %2</translation>
    </message>
    <message>
        <source>%1 solutions listed</source>
        <translation>%1 Lösungen aufgelistet</translation>
    </message>
    <message>
        <source>%1 solutions cover the board: %2</source>
        <translation>%1 Lösungen überdecken das Brett: %2</translation>
    </message>
    <message>
        <source>No search is running</source>
        <translation>Es läuft keine Suche</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Best so far: %1 solutions</source>
        <translation>Bisher bestes Ergebnis: %1 Lösungen</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Suche angehalten</translation>
    </message>
    <message>
        <source>Search complete</source>
        <translation>Suche abgeschlossen</translation>
    </message>
    <message>
        <source>Search stopped. Best so far, %1</source>
        <translation>Suche angehalten. Bisher bestes Ergebnis: %1</translation>
    </message>
    <message>
        <source>Search complete: %1</source>
        <translation>Suche abgeschlossen: %1</translation>
    </message>
    <message>
        <source>%1: each solution gives the row of its queen in columns 1 to 8</source>
        <translation>%1: Jede Lösung gibt die Zeile ihrer Dame in den Spalten 1 bis 8 an</translation>
    </message>
    <message>
        <source>solution %1: rows %2</source>
        <translation>Lösung %1: Zeilen %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>column %1, row %2, empty</source>
        <translation>Spalte %1, Zeile %2, leer</translation>
    </message>
    <message>
        <source>column %1, row %2, solution %3</source>
        <translation>Spalte %1, Zeile %2, Lösung %3</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Best set</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source> fits</source>
        <translation> passt</translation>
    </message>
    <message>
        <source>Rows by column</source>
        <translation>Zeilen je Spalte</translation>
    </message>
</context>
</TS>
