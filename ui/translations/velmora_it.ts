<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Exception</name>
    <message>
        <source>Range check error</source>
        <translation>Errore di controllo dell’intervallo</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>All solutions</source>
        <translation>Tutte le soluzioni</translation>
    </message>
    <message>
        <source>Find all solutions</source>
        <translation>Trova tutte le soluzioni</translation>
    </message>
    <message>
        <source>Click a solution to view it</source>
        <translation>Fai clic su una soluzione per visualizzarla</translation>
    </message>
    <message>
        <source>Solution list</source>
        <translation>Elenco delle soluzioni</translation>
    </message>
    <message>
        <source>Find largest set of co-existing solutions</source>
        <translation>Trova il massimo insieme coesistente</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Find smallest set of covering solutions</source>
        <translation>Trova il minimo insieme di copertura</translation>
    </message>
    <message>
        <source>Eight queens, and no queen attacks another</source>
        <translation>Otto regine, e nessuna regina ne attacca un’altra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>Il problema delle otto regine è un classico problema di scacchi: bisogna disporre otto
regine su una normale scacchiera 8x8 in modo che nessuna regina ne minacci un’altra.
Una regina si muove di quante case vuole in verticale, in orizzontale o in diagonale.

Questo programma usa un algoritmo efficiente scoperto da Niklaus Wirth, che trova
molto rapidamente tutte le 92 soluzioni (Niklaus Wirth, Algorithms and Data Structures,
1978, 1986). Il programma risponde anche ad altre due domande:

«Qual è il più grande insieme di soluzioni delle otto regine che possono coesistere
sulla scacchiera senza sovrapporsi?»

E «Qual è il più piccolo insieme di soluzioni che occupa ogni casa della scacchiera?»
 
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>1 solution shares no square: %1</source>
        <translation>1 soluzione non condivide alcuna casa: %1</translation>
    </message>
    <message>
        <source>%1 solutions share no square: %2</source>
        <translation>%1 soluzioni non condividono alcuna casa: %2</translation>
    </message>
    <message>
        <source>%1 solutions listed</source>
        <translation>%1 soluzioni elencate</translation>
    </message>
    <message>
        <source>%1 solutions cover the board: %2</source>
        <translation>%1 soluzioni coprono la scacchiera: %2</translation>
    </message>
    <message>
        <source>No search is running</source>
        <translation>Nessuna ricerca in corso</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Best so far: %1 solutions</source>
        <translation>Migliore finora: %1 soluzioni</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Ricerca interrotta</translation>
    </message>
    <message>
        <source>Search complete</source>
        <translation>Ricerca completata</translation>
    </message>
    <message>
        <source>Search stopped. Best so far, %1</source>
        <translation>Ricerca interrotta. Migliore finora: %1</translation>
    </message>
    <message>
        <source>Search complete: %1</source>
        <translation>Ricerca completata: %1</translation>
    </message>
    <message>
        <source>%1: each solution gives the row of its queen in columns 1 to 8</source>
        <translation>%1: ogni soluzione dà la riga della sua regina nelle colonne da 1 a 8</translation>
    </message>
    <message>
        <source>solution %1: rows %2</source>
        <translation>soluzione %1: righe %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>column %1, row %2, empty</source>
        <translation>colonna %1, riga %2, vuota</translation>
    </message>
    <message>
        <source>column %1, row %2, solution %3</source>
        <translation>colonna %1, riga %2, soluzione %3</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Best so far</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best set</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source> fits</source>
        <translation> entra</translation>
    </message>
    <message>
        <source>Rows by column</source>
        <translation>Righe per colonna</translation>
    </message>
</context>
</TS>
